/*
 * Checks that messages and questions reach whichever message service is current, and that
 * questions are answered from a script, with Yes once the script runs out. One service appends to
 * a log file, which the tests read back byte for byte; the recorder keeps the texts in memory. The
 * current service is state shared by the whole process, so a test that installs one has to take it
 * out again before the object dies.
 */
#include "../Testumgebung.h"
#include "platform/Meldungen.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Protokoll : public ::testing::Test {
protected:
    void SetUp() override {
        testordner = std::make_unique<Testordner>();
        datei = testordner->pfad / "Meldungen.log";
    }
    void TearDown() override { testordner.reset(); }
    std::unique_ptr<Testordner> testordner;
    fs::path datei;
};

// Sets an environment variable for one test and puts the former value back.
class Umgebung {
public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        // Copied before setenv, which may invalidate the pointer from getenv. An unset variable
        // stays nullopt, so the destructor can tell it from an empty one.
        if (const char* v = std::getenv(name)) vorher_ = v;
        if (wert) setenv(name, wert, 1); else unsetenv(name);
    }
    ~Umgebung() {
        if (vorher_) setenv(name_, vorher_->c_str(), 1); else unsetenv(name_);
    }
private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> vorher_;
};

}  // namespace

TEST_F(Protokoll, JedeMeldungEineZeileAntwortenDerReiheNach) {
    auto dienst = Meldungsprotokoll_Erstellen(datei.string(), "J, n x N");
    dienst->Zeigen("Zeile 1\r\nZeile 2");
    EXPECT_TRUE(dienst->Fragen("Höhe übernehmen?"));
    EXPECT_FALSE(dienst->Fragen("F2\nweiter"));
    EXPECT_FALSE(dienst->Fragen("F3"));  // the x is passed over
    EXPECT_TRUE(dienst->Fragen("F4"));   // answers used up: Yes
    dienst->Zeigen("a\rb");
    // CR LF, a lone LF and a lone CR each become one backslash and n, keeping a message on one
    // line. The service still exists here, so its lines must already be in the file.
    EXPECT_EQ(Inhalt(datei), "Zeile 1\\nZeile 2\nHöhe übernehmen?\nF2\\nweiter\nF3\nF4\na\\nb\n");
}

TEST_F(Protokoll, HängtAnEineVorhandeneDateiAn) {
    // The temporary stream closes at the end of this statement, before the service opens the file.
    std::ofstream(datei, std::ios::binary) << "vorher\n";
    auto dienst = Meldungsprotokoll_Erstellen(datei.string(), "");
    dienst->Zeigen("neu");
    EXPECT_TRUE(dienst->Fragen("?"));
    EXPECT_EQ(Inhalt(datei), "vorher\nneu\n?\n");
}

TEST_F(Protokoll, AusDerUmgebung) {
    {
        Umgebung log("QUOR_MESSAGE_LOG", datei.string().c_str());
        Umgebung antworten("QUOR_MESSAGE_ANSWERS", "NJ");
        EXPECT_TRUE(Meldungsprotokoll_Aktiv());
        auto dienst = Meldungsprotokoll_Aus_Umgebung();
        ASSERT_NE(dienst, nullptr);
        // installed like the program installs its service, reached through Meldung and Frage
        Meldungsdienst_Setzen(dienst.get());
        Meldung("Datei fehlt");
        EXPECT_FALSE(Frage("Eins?"));
        EXPECT_TRUE(Frage("Zwei?"));
        // The service was passed as a raw pointer and dienst frees it at the end of this block.
        Meldungsdienst_Setzen(nullptr);
        EXPECT_EQ(Inhalt(datei), "Datei fehlt\nEins?\nZwei?\n");
    }
    {
        Umgebung leer("QUOR_MESSAGE_LOG", "");
        EXPECT_FALSE(Meldungsprotokoll_Aktiv());
        EXPECT_EQ(Meldungsprotokoll_Aus_Umgebung(), nullptr);
    }
    {
        Umgebung ohne("QUOR_MESSAGE_LOG", nullptr);
        EXPECT_EQ(Meldungsprotokoll_Aus_Umgebung(), nullptr);
    }
}

TEST(Meldungsrekorder, NimmtAufUndAntwortetNachSkript) {
    Meldungsrekorder außen;
    außen.Antworten = {false};
    Meldung("A");
    {
        Meldungsrekorder innen;
        innen.Antworten = {false, true};
        EXPECT_FALSE(Frage("B"));
        EXPECT_TRUE(Frage("C"));
        EXPECT_TRUE(Frage("D"));  // script used up: Yes
        EXPECT_EQ(innen.Texte, (std::vector<std::string>{"B", "C", "D"}));
    }
    // the outer recorder is back in place once the inner one is gone
    EXPECT_FALSE(Frage("E"));
    // The message A used up no answer, so the single false was still there for E.
    EXPECT_EQ(außen.Texte, (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(außen.Fragen_Texte, (std::vector<std::string>{"E"}));
    EXPECT_EQ(Meldungsdienst_Aktuell(), &außen);
}
