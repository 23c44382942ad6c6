#include "ui/mainwindow/startuplog.h"

#include "platform/paths.h"

#include <QFile>

#include <iostream>

std::streambuf *consolebuffer = nullptr;
std::ofstream filestr;

bool StartLogging()
{
    if (consolebuffer)
        return true;
    const QString path = Platform::userFolder() + QStringLiteral("/startup.log");
    filestr.open(QFile::encodeName(path).constData(), std::ios::out | std::ios::trunc);
    if (!filestr.is_open())
        return false;
    std::cout.flush();
    consolebuffer = std::cout.rdbuf(filestr.rdbuf());
    return true;
}

void StopLogging()
{
    if (!consolebuffer)
        return;
    std::cout.flush();
    std::cout.rdbuf(consolebuffer);
    consolebuffer = nullptr;
    filestr.close();
}

void RegisterProjectExtension() {}
