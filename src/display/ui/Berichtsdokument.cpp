/*
 * Turns a DOCX template into a report with one picture at a bookmark, working on the unpacked
 * package in memory. Paket_Lesen loads the parts into a vector, Bericht_Bauen has three of them
 * rewritten, and Paket_Schreiben zips the result. The order matters: the content types yield the
 * main part's name, which leads to its relationships part, and that yields the id the drawing
 * refers to. The rewrites copy the XML token by token from a reader to a writer and change it only
 * where needed. The target itself is touched only by the final rename.
 */
#include "display/ui/Berichtsdokument.h"

#include <zip.h>

#include <QByteArray>
#include <QImageReader>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

// W elements and content type entries are matched by namespace URI and local name, not by prefix,
// so a package that binds other prefixes is still understood.
const QString NS_W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString NS_CT = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString NS_REL = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString BILD_BEZIEHUNG = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

// One unpacked part of the package. The name is the path inside the ZIP without a leading slash,
// such as word/document.xml; the order in the vector becomes the order in the written package.
struct Eintrag {
    std::string name;
    QByteArray daten;
};

// No part of a report template comes near this; a larger size declared in the package is a
// broken or hostile file and is not allocated.
constexpr zip_uint64_t TEIL_HÖCHSTGRÖSSE = 64u << 20;

// Reads the parts into `einträge` in package order. On false the vector may hold only some of
// them, the last one perhaps incomplete, so the caller must not go on with it.
bool Paket_Lesen(const std::string& pfad, std::vector<Eintrag>& einträge) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.c_str(), ZIP_RDONLY, &fehler);
    if (!z) return false;
    bool gut = true;
    zip_uint64_t gesamt = 0;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n && gut; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The limit holds for a single part and for the sum: with 40 MiB already read, a part of
        // 30 MiB is refused, as 70 exceeds 64. The single size is tested first, so the sum cannot
        // overflow. The two valid flags tell that libzip really filled in size and name before
        // they are used.
        if (zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME) ||
            st.size > TEIL_HÖCHSTGRÖSSE || gesamt + st.size > TEIL_HÖCHSTGRÖSSE) {
            gut = false;
            break;
        }
        gesamt += st.size;
        Eintrag e{st.name, QByteArray(static_cast<qsizetype>(st.size), '\0')};
        zip_file_t* f = zip_fopen_index(z, i, 0);
        if (!f) {
            gut = false;
            break;
        }
        // A part of size 0, such as a folder entry, is not read. A short read and the error value
        // -1 both fail the comparison; the loop then ends at its condition, after the part has
        // been closed.
        if (st.size > 0 && zip_fread(f, e.daten.data(), st.size) != static_cast<zip_int64_t>(st.size)) gut = false;
        zip_fclose(f);
        einträge.push_back(std::move(e));
    }
    // zip_discard frees the handle without writing anything, which is enough for an archive opened
    // read-only.
    zip_discard(z);
    return gut;
}

bool Paket_Schreiben(const std::string& pfad, const std::vector<Eintrag>& einträge) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!z) return false;
    for (const Eintrag& e : einträge) {
        // The final 0 leaves the buffer with the QByteArray: libzip does not free it and reads it
        // only later, so `einträge` must stay unchanged until zip_close is done.
        zip_source_t* q = zip_source_buffer(z, e.daten.constData(), static_cast<zip_uint64_t>(e.daten.size()), 0);
        if (!q) {
            zip_discard(z);
            return false;
        }
        if (zip_file_add(z, e.name.c_str(), q, ZIP_FL_ENC_UTF_8) < 0) {
            // Only a successful zip_file_add takes over the source; after a failure it still
            // belongs to this function and has to be freed here.
            zip_source_free(q);
            zip_discard(z);
            return false;
        }
    }
    // the buffers above live until here: zip_close reads them
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the archive open, so the handle must still be discarded.
        zip_discard(z);
        return false;
    }
    return true;
}

// Writes the reader's current token unchanged (prefixes and namespace declarations as they were).
void Token_Schreiben(const QXmlStreamReader& r, QXmlStreamWriter& w) {
    switch (r.tokenType()) {
    case QXmlStreamReader::StartDocument:
        // Without an XML declaration the reader reports an empty version; 1.0 is written then,
        // because writeStartDocument puts out a declaration in either case.
        w.writeStartDocument(r.documentVersion().isEmpty() ? QStringLiteral("1.0") : r.documentVersion().toString(),
                             r.isStandaloneDocument());
        break;
    case QXmlStreamReader::EndDocument: w.writeEndDocument(); break;
    case QXmlStreamReader::StartElement:
        w.writeStartElement(r.qualifiedName().toString());
        // The reader keeps the xmlns declarations apart from attributes(), so they are written
        // separately. Without them the copied prefixes would be unbound in the new XML.
        for (const auto& ns : r.namespaceDeclarations())
            w.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ns.prefix().toString(),
                             ns.namespaceUri().toString());
        for (const auto& a : r.attributes()) w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        break;
    case QXmlStreamReader::EndElement: w.writeEndElement(); break;
    case QXmlStreamReader::Characters:
        if (r.isCDATA()) w.writeCDATA(r.text().toString());
        else w.writeCharacters(r.text().toString());
        break;
    case QXmlStreamReader::Comment: w.writeComment(r.text().toString()); break;
    case QXmlStreamReader::ProcessingInstruction:
        w.writeProcessingInstruction(r.processingInstructionTarget().toString(), r.processingInstructionData().toString());
        break;
    case QXmlStreamReader::DTD: w.writeDTD(r.text().toString()); break;
    case QXmlStreamReader::EntityReference: w.writeEntityReference(r.name().toString()); break;
    default: break;
    }
}

// [Content_Types].xml: the main part becomes a document; the picture's extension gets its type.
// `hauptteil` is the main part's name inside the package (without the leading "/").
bool Inhaltstypen_Ändern(QByteArray& xml, const QString& endung, const QString& bildtyp, std::string& hauptteil) {
    // The picture's type is added at the end of the root, because only then is it known whether
    // the extension already has a Default entry. `xml` is replaced after the whole input has been
    // read; a parse error leaves it as it was.
    QXmlStreamReader r(xml);
    QByteArray aus;
    QXmlStreamWriter w(&aus);
    bool endung_da = false;
    int tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) return false;
        if (r.isStartElement()) {
            ++tiefe;
            if (r.namespaceUri() == NS_CT && r.name() == u"Default" &&
                r.attributes().value("Extension").toString().compare(endung, Qt::CaseInsensitive) == 0)
                endung_da = true;
            if (r.namespaceUri() == NS_CT && r.name() == u"Override" && r.attributes().value("ContentType") == QLatin1String(VORLAGE_HAUPTTEIL)) {
                // PartName begins with a slash, ZIP names do not: /word/document.xml becomes
                // word/document.xml.
                hauptteil = r.attributes().value("PartName").toString().mid(1).toStdString();
                // The start tag is written here with the new ContentType, so the `continue` has to
                // skip Token_Schreiben or the tag would appear twice. The matching end tag takes
                // the normal path and closes it.
                w.writeStartElement(r.qualifiedName().toString());
                for (const auto& ns : r.namespaceDeclarations())
                    w.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                     ns.namespaceUri().toString());
                for (const auto& a : r.attributes())
                    w.writeAttribute(a.qualifiedName().toString(),
                                     a.name() == u"ContentType" ? QString::fromLatin1(DOKUMENT_HAUPTTEIL) : a.value().toString());
                continue;
            }
        }
        if (r.isEndElement()) {
            // The depth falls to 0 only at the root's end tag; for a root with one child it runs
            // 1, 2, 1, 0. The entry is written before that tag and so becomes the root's last
            // child.
            if (--tiefe == 0 && !endung_da) {
                // the root's own prefix (normally none) for the added entry
                const QString präfix = r.prefix().toString();
                w.writeStartElement(präfix.isEmpty() ? QStringLiteral("Default") : präfix + QStringLiteral(":Default"));
                w.writeAttribute(QStringLiteral("Extension"), endung);
                w.writeAttribute(QStringLiteral("ContentType"), bildtyp);
                w.writeEndElement();
            }
        }
        Token_Schreiben(r, w);
    }
    xml = aus;
    // Without an Override of the template type no main part is known, and the report cannot be
    // built.
    return !hauptteil.empty();
}

// The main part's relationships with the picture added under a new id.
bool Beziehung_Hinzufügen(QByteArray& xml, const QString& ziel, QString& id) {
    // The first pass gathers the ids in use, since ids must be unique within a relationships part.
    // A parse error also ends the loop, hence the check after it.
    std::set<QString> ids;
    {
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"Relationship") ids.insert(r.attributes().value("Id").toString());
        }
        if (r.hasError()) return false;
    }
    for (int n = 1;; ++n) {
        // The first free number is taken: if the template already has rIdQuorKarte1, the picture
        // gets rIdQuorKarte2.
        id = QStringLiteral("rIdQuorKarte%1").arg(n);
        if (!ids.count(id)) break;
    }
    QXmlStreamReader r(xml);
    QByteArray aus;
    QXmlStreamWriter w(&aus);
    int tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) return false;
        if (r.isStartElement()) ++tiefe;
        // The depth is lowered at end tags only, thanks to the short-circuit. An empty root is
        // reported as a start and an end as well, so the bare part that Bericht_Bauen creates gets
        // its entry in the same way.
        if (r.isEndElement() && --tiefe == 0) {
            const QString präfix = r.prefix().toString();
            w.writeStartElement(präfix.isEmpty() ? QStringLiteral("Relationship") : präfix + QStringLiteral(":Relationship"));
            w.writeAttribute(QStringLiteral("Id"), id);
            w.writeAttribute(QStringLiteral("Type"), BILD_BEZIEHUNG);
            w.writeAttribute(QStringLiteral("Target"), ziel);
            w.writeEndElement();
        }
        Token_Schreiben(r, w);
    }
    xml = aus;
    return true;
}

// An inline drawing of the picture (size in EMU) as a run of the paragraph it stands in.
void Zeichnung_Schreiben(QXmlStreamWriter& w, const QString& wp, const QString& id, const QString& name, qint64 cx, qint64 cy) {
    // `wp` is the prefix the main part uses for its own elements, not the literal prefix wp
    // written below. The drawing prefixes are declared on the elements that use them, so the main
    // part need not have them. Elements from writeEmptyElement get no writeEndElement, and their
    // attributes must follow at once.
    const QString sx = QString::number(cx), sy = QString::number(cy);
    w.writeStartElement(wp + QStringLiteral(":r"));
    w.writeStartElement(wp + QStringLiteral(":drawing"));
    w.writeStartElement(QStringLiteral("wp:inline"));
    w.writeAttribute(QStringLiteral("xmlns:wp"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
    for (const char* a : {"distT", "distB", "distL", "distR"}) w.writeAttribute(QString::fromLatin1(a), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("wp:extent"));
    w.writeAttribute(QStringLiteral("cx"), sx);
    w.writeAttribute(QStringLiteral("cy"), sy);
    w.writeEmptyElement(QStringLiteral("wp:docPr"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("4711"));
    w.writeAttribute(QStringLiteral("name"), name);
    w.writeStartElement(QStringLiteral("a:graphic"));
    w.writeAttribute(QStringLiteral("xmlns:a"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"));
    w.writeStartElement(QStringLiteral("a:graphicData"));
    w.writeAttribute(QStringLiteral("uri"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    w.writeStartElement(QStringLiteral("pic:pic"));
    w.writeAttribute(QStringLiteral("xmlns:pic"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    w.writeStartElement(QStringLiteral("pic:nvPicPr"));
    w.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("name"), name);
    w.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    w.writeEndElement();  // nvPicPr
    w.writeStartElement(QStringLiteral("pic:blipFill"));
    w.writeEmptyElement(QStringLiteral("a:blip"));
    w.writeAttribute(QStringLiteral("xmlns:r"), QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"));
    w.writeAttribute(QStringLiteral("r:embed"), id);
    w.writeStartElement(QStringLiteral("a:stretch"));
    w.writeEmptyElement(QStringLiteral("a:fillRect"));
    w.writeEndElement();  // stretch
    w.writeEndElement();  // blipFill
    w.writeStartElement(QStringLiteral("pic:spPr"));
    w.writeStartElement(QStringLiteral("a:xfrm"));
    w.writeEmptyElement(QStringLiteral("a:off"));
    w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("a:ext"));
    // The same size as in wp:extent: that one is the room kept in the text, this one the size of
    // the picture shape.
    w.writeAttribute(QStringLiteral("cx"), sx);
    w.writeAttribute(QStringLiteral("cy"), sy);
    w.writeEndElement();  // xfrm
    w.writeStartElement(QStringLiteral("a:prstGeom"));
    w.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    w.writeEmptyElement(QStringLiteral("a:avLst"));
    w.writeEndElement();  // prstGeom
    w.writeEndElement();  // spPr
    w.writeEndElement();  // pic
    w.writeEndElement();  // graphicData
    w.writeEndElement();  // graphic
    w.writeEndElement();  // inline
    w.writeEndElement();  // drawing
    w.writeEndElement();  // r
}

// The main part with the picture's drawing right after the start of the bookmark "Picture"; a
// bookmark between paragraphs gets a paragraph of its own for the picture.
bool Bild_An_Textmarke(QByteArray& xml, const QString& id, const QString& name, qint64 cx, qint64 cy) {
    QXmlStreamReader r(xml);
    QByteArray aus;
    QXmlStreamWriter w(&aus);
    std::vector<QString> eltern;  // local names of the open W elements ("" for others)
    bool gefunden = false, nach_marke = false;
    QString präfix;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) return false;
        Token_Schreiben(r, w);
        if (r.isStartElement()) {
            // Only the first matching bookmark counts, and its name is compared with regard to
            // case.
            const bool marke = !gefunden && r.namespaceUri() == NS_W && r.name() == u"bookmarkStart" &&
                               r.attributes().value(NS_W, QStringLiteral("name")) == u"Picture";
            if (marke) {
                gefunden = nach_marke = true;
                präfix = r.prefix().toString();
            }
            eltern.push_back(r.namespaceUri() == NS_W ? r.name().toString() : QString());
        } else if (r.isEndElement()) {
            eltern.pop_back();
            // The next end tag after the bookmark's start tag is its own, as bookmarkStart has no
            // children. The stack has just dropped it, so back() is its parent: p for a bookmark
            // inside a paragraph, body for one between paragraphs, where a run must not stand
            // directly.
            if (nach_marke) {
                nach_marke = false;
                const bool im_absatz = !eltern.empty() && eltern.back() == u"p";
                if (!im_absatz) w.writeStartElement(präfix + QStringLiteral(":p"));
                Zeichnung_Schreiben(w, präfix, id, name, cx, cy);
                if (!im_absatz) w.writeEndElement();
            }
        }
    }
    xml = aus;
    return gefunden;
}

// Path of the relationships part that belongs to `teil`: word/document.xml gives
// word/_rels/document.xml.rels, and document.xml without a folder gives _rels/document.xml.rels.
std::string Rels_Pfad(const std::string& teil) {
    const auto schnitt = teil.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "" : teil.substr(0, schnitt + 1);
    const std::string datei = schnitt == std::string::npos ? teil : teil.substr(schnitt + 1);
    return ordner + "_rels/" + datei + ".rels";
}

}  // namespace

namespace {

// Makes all changes in memory and writes only at the end, so a failure up to and including the
// bookmark search leaves no file behind.
bool Bericht_Bauen(const std::string& vorlage, const std::string& ziel, const std::string& bild) {
    namespace fs = std::filesystem;
    std::vector<Eintrag> teile;
    if (!Paket_Lesen(vorlage, teile)) return false;

    QByteArray bilddaten;
    {
        std::ifstream f(bild, std::ios::binary);
        if (!f) return false;
        const std::string s{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        bilddaten = QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    }
    // Only the size is asked for; the picture's bytes go into the package as they are. A format Qt
    // cannot recognise gives an invalid size and ends the report.
    const QSize pixel = QImageReader(QString::fromStdString(bild)).size();
    if (bilddaten.isEmpty() || !pixel.isValid()) return false;
    const bool jpeg = QString::fromStdString(fs::path(bild).extension().string()).compare(QStringLiteral(".JPG"), Qt::CaseInsensitive) == 0;
    const QString endung = jpeg ? QStringLiteral("jpg") : QStringLiteral("bmp");
    const QString bildtyp = jpeg ? QStringLiteral("image/jpeg") : QStringLiteral("image/bmp");

    // The pointer leads into `teile` and holds only until the next push_back. It is nullptr when
    // no part has exactly this name.
    auto Teil = [&teile](const std::string& name) -> Eintrag* {
        for (Eintrag& e : teile)
            if (e.name == name) return &e;
        return nullptr;
    };
    Eintrag* typen = Teil("[Content_Types].xml");
    std::string haupt;
    if (!typen || !Inhaltstypen_Ändern(typen->daten, endung, bildtyp, haupt)) return false;
    Eintrag* dokument = Teil(haupt);
    if (!dokument) return false;

    // the picture beside the main part, under a name the package does not have yet
    const std::string ordner = haupt.substr(0, haupt.rfind('/') + 1);
    std::string medienname;
    for (int n = 1;; ++n) {
        // This name is relative to the main part's folder, as the relationship's target needs it.
        // In the package the part stands under `ordner` + `medienname`, such as
        // word/media/Quor_Karte1.jpg.
        medienname = "media/Quor_Karte" + std::to_string(n) + "." + endung.toStdString();
        if (!Teil(ordner + medienname)) break;
    }
    const std::string rels = Rels_Pfad(haupt);
    // The main part may have no relationships yet; an empty part is then added to take the
    // picture's entry.
    if (!Teil(rels))
        teile.push_back({rels, QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>")});
    QString id;
    if (!Beziehung_Hinzufügen(Teil(rels)->daten, QString::fromStdString(medienname), id)) return false;

    // 96 pixels to the inch, at most 16 cm wide on the page
    constexpr qint64 EMU_PRO_PIXEL = 9525, BREITE_MAX = 5760000;
    // Pictures up to 604 pixels wide keep their size. One of 800 x 600 gives 7620000 x 5715000
    // EMU, which is too wide, and becomes 5760000 x 4320000. The height follows in proportion and
    // has no limit of its own. Multiplying before dividing keeps the precision and needs the 64
    // bits.
    qint64 cx = pixel.width() * EMU_PRO_PIXEL, cy = pixel.height() * EMU_PRO_PIXEL;
    if (cx > BREITE_MAX) {
        cy = cy * BREITE_MAX / cx;
        cx = BREITE_MAX;
    }
    dokument = Teil(haupt);  // the vector may have grown
    if (!Bild_An_Textmarke(dokument->daten, id, QString::fromStdString(fs::path(bild).filename().string()), cx, cy))
        return false;
    teile.push_back({ordner + medienname, bilddaten});

    const std::string temp = ziel + ".tmp";
    std::error_code ec;
    if (!Paket_Schreiben(temp, teile)) {
        fs::remove(temp, ec);
        return false;
    }
    // Both names lie in the same folder, so the rename does not have to cross file systems.
    fs::rename(temp, ziel, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool Bericht_Erstellen(const std::string& vorlage, const std::string& ziel, const std::string& bild) {
    // a template whose parts together still do not fit into memory fails like any broken one
    try {
        return Bericht_Bauen(vorlage, ziel, bild);
    } catch (const std::bad_alloc&) {
        // The exception has skipped the clean-up in Bericht_Bauen, so the temporary file is
        // removed here. With the error code nothing is thrown, even when that file was never made.
        std::error_code ec;
        std::filesystem::remove(ziel + ".tmp", ec);
        return false;
    }
}
