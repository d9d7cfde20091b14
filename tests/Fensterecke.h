// Where a window really stands: the top-left corner of its outermost X window (the window
// manager's frame, or the window itself on a bare server), as the X server has it. A program
// that places its windows by their client area puts a frame's title above the screen; Qt's own
// pos() is reckoned from what it was told and cannot show that.
#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

inline QPoint Äußere_Fensterecke(QWidget* fenster) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return fenster->pos();  // no window system to ask: offscreen
    xcb_connection_t* c = x11->connection();
    auto fenster_id = static_cast<xcb_window_t>(fenster->winId());
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> baum(
            xcb_query_tree_reply(c, xcb_query_tree(c, fenster_id), nullptr), &std::free);
        if (!baum) return QPoint(-100000, -100000);
        if (baum->parent == baum->root || baum->parent == XCB_WINDOW_NONE) break;
        fenster_id = baum->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> ort(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster_id), nullptr), &std::free);
    return ort ? QPoint(ort->x, ort->y) : QPoint(-100000, -100000);
}

// Whether the window's outer corner comes to stand at `soll` before the deadline: a window
// manager frames a window some time after it was shown.
inline ::testing::AssertionResult Steht_Bei(QWidget* fenster, QPoint soll, int frist_ms = 10000) {
    QPoint ist;
    if (QTest::qWaitFor([&] { return (ist = Äußere_Fensterecke(fenster)) == soll; }, frist_ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the outer corner stands at " << ist.x() << "," << ist.y() << ", not at "
                                         << soll.x() << "," << soll.y();
}
