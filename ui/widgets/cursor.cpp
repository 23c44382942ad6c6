#include "ui/widgets/cursor.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

HDRCursorMember HDRCursor::Arrow;
HDRCursorMember HDRCursor::Pipette;
HDRCursorMember HDRCursor::ClosedHand;
HDRCursorMember HDRCursor::OpenHand;
HDRCursorMember HDRCursor::Cross;
HDRCursorMember HDRCursor::Paint;
HDRCursorMember HDRCursor::PaintStamp;
HDRCursorMember HDRCursor::Smooth;
HDRCursorMember HDRCursor::SmoothStamp;
HDRCursorMember HDRCursor::DeGhost;
HDRCursorMember HDRCursor::Clear;
HDRCursorMember HDRCursor::ClearStamp;
HDRCursorMember HDRCursor::DragDirection;
HDRCursorMember HDRCursor::Fill;

// The resource lives in this static library; naming it here links it in.
static void InitCursorResource() { Q_INIT_RESOURCE(tavinor_cursors); }

namespace {

bool g_bWatching = false;

struct SCursorEntry {
    HDRCursorMember *pMember;
    const char *resource;
    int iHotX; // negative: the centre of the picture
    int iHotY;
};

const SCursorEntry kEntries[] = {
    {&HDRCursor::Arrow, ":/cursor/Cursor_Arrow.png", 0, 0},
    {&HDRCursor::Pipette, ":/cursor/Cursor_Pipette.png", 0, 31},
    {&HDRCursor::ClosedHand, ":/cursor/Cursor_ClosedHand.png", 8, 8},
    {&HDRCursor::OpenHand, ":/cursor/Cursor_OpenHand.png", 8, 8},
    {&HDRCursor::Cross, ":/cursor/Cursor_Cross.png", -1, -1},
    {&HDRCursor::Paint, ":/cursor/Cursor_Paint.png", 0, 0},
    {&HDRCursor::PaintStamp, ":/cursor/Cursor_PaintStamp.png", 0, 0},
    {&HDRCursor::Smooth, ":/cursor/Cursor_Smooth.png", 0, 0},
    {&HDRCursor::SmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 0, 0},
    {&HDRCursor::DeGhost, ":/cursor/Cursor_DeGhost.png", 0, 0},
    {&HDRCursor::Clear, ":/cursor/Cursor_Clear.png", 0, 0},
    {&HDRCursor::ClearStamp, ":/cursor/Cursor_ClearStamp.png", 0, 0},
    {&HDRCursor::DragDirection, ":/cursor/Cursor_DragDirection.png", 8, 8},
    {&HDRCursor::Fill, ":/cursor/Cursor_Fill.png", 10, 21},
};

} // namespace

const QCursor &HDRCursorMember::cursor() const
{
    if (!m_pCursor) {
        m_pCursor = std::make_unique<QCursor>(Qt::ArrowCursor);
        HDRCursor::WatchApplication();
    }
    return *m_pCursor;
}

HDRCursorMember &HDRCursorMember::operator=(const QCursor &cursor)
{
    m_pCursor = std::make_unique<QCursor>(cursor);
    HDRCursor::WatchApplication();
    return *this;
}

void HDRCursor::WatchApplication()
{
    if (g_bWatching)
        return;
    g_bWatching = true;
    qAddPostRoutine(&HDRCursor::Release);
}

void HDRCursor::Release()
{
    for (const SCursorEntry &e : kEntries)
        e.pMember->m_pCursor.reset();
    g_bWatching = false;
}

void HDRCursor::Init()
{
    InitCursorResource();
    for (const SCursorEntry &e : kEntries)
        *e.pMember = QCursor(QPixmap(QString::fromLatin1(e.resource)), e.iHotX, e.iHotY);
}
