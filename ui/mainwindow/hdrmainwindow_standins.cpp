// Methods of the main window whose own groups are not built yet. Each body
// does the least that construction and the information docks need; the
// group that builds a method moves it out of this file.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "platform/paths.h"
#include "core/options.h"
#include "document/exposure.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "core/hdrprogresswindow.h"
#include "core/iproject.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <iostream>

// --- documents ---------------------------------------------------------------------------


void HDRMainWindow::SetRadiusText(const QString &) {}


// --- start-up resources ----------------------------------------------------------------------


// --- slots of the view-state group ------------------------------------------------------------




// --- document stand-ins ----------------------------------------------------------------------
