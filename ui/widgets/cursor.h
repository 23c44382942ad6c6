// The application's mouse cursors, one shared set for every view, so that the
// same tool always shows the same pointer with the same hot spot.
//
// The members are arrows until Init() has run; the main window calls it once
// before it builds any view. The pictures are drawn at build time and
// embedded under ":/cursor/"; one that cannot be loaded gives a cursor from
// an empty pixmap.
//
// A QCursor cannot exist before the application object, so each member makes
// its cursor when it is first used and lets it go when the application object
// ends. A member stands wherever a const QCursor& is expected:
// widget->setCursor(HDRCursor::Pipette).
#ifndef TAVINOR_UI_WIDGETS_CURSOR_H
#define TAVINOR_UI_WIDGETS_CURSOR_H

#include <QCursor>

#include <memory>

class HDRCursorMember
{
public:
    constexpr HDRCursorMember() = default;
    HDRCursorMember(const HDRCursorMember &) = delete;
    HDRCursorMember &operator=(const HDRCursorMember &) = delete;

    const QCursor &cursor() const;
    operator const QCursor &() const { return cursor(); }
    const QCursor *operator->() const { return &cursor(); }

    HDRCursorMember &operator=(const QCursor &cursor);

private:
    friend class HDRCursor;
    mutable std::unique_ptr<QCursor> m_pCursor;
};

class HDRCursor
{
public:
    HDRCursor() = delete;

    static void Init();

    static HDRCursorMember Arrow;
    static HDRCursorMember Pipette;
    static HDRCursorMember ClosedHand;
    static HDRCursorMember OpenHand;
    static HDRCursorMember Cross;
    static HDRCursorMember Paint;
    static HDRCursorMember PaintStamp;
    static HDRCursorMember Smooth;
    static HDRCursorMember SmoothStamp;
    static HDRCursorMember DeGhost;
    static HDRCursorMember Clear;
    static HDRCursorMember ClearStamp;
    static HDRCursorMember DragDirection;
    static HDRCursorMember Fill;

private:
    friend class HDRCursorMember;
    // Releases every cursor when the application object ends.
    static void WatchApplication();
    static void Release();
};

#endif
