#pragma once

#include <QByteArray>
#include <QString>

#include "platform.h"

// What each system implements behind the hooks of platform.h
// (platform/windows/ or the emulated host in platform/posix/).
namespace Platform {

// The fileOperation hook's answer; Done without one.
FileOutcome outcomeOf(FileOperation operation, const QString &path);
inline bool proceeds(FileOperation operation, const QString &path)
{
    return outcomeOf(operation, path) == FileOutcome::Done;
}

} // namespace Platform

namespace Platform::System {

bool isUserAnAdmin();
bool isSystemAccount();
bool hasVisibleDesktop();
int windowsVersion();
int nativeProcessorArchitecture();
void sleep(unsigned long milliseconds);
int runHiddenCommand(const QByteArray &commandLine);
int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs);
int executeCommand(const QString &commandLine, unsigned long timeoutMs);
void launchApplication(const QString &commandLine);
bool fillNewFile(const QString &path, const std::function<bool(const WritePiece &)> &fill);
bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end);
qint64 freeSpace(const QString &path);

} // namespace Platform::System
