#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// Linux hands a parent only the low byte of a child's exit code, Windows the
// whole of it: the 3010 of a restart would arrive as 194. The emulated host
// names a file of its own to each child it waits for, in the environment
// variable below; a program of the host leaves its whole code there as it
// ends, and the parent takes that code where its low byte is what Linux
// handed over. A child that leaves nothing keeps the code Linux gave.
class ExitCodeChannel
{
public:
    static constexpr const char variable[] = "QUORVEL_EXIT_CODE_FILE";

    ExitCodeChannel();
    ~ExitCodeChannel();
    ExitCodeChannel(const ExitCodeChannel &) = delete;
    ExitCodeChannel &operator=(const ExitCodeChannel &) = delete;

    // The file, for the child's environment; empty when none could be made.
    QString file() const;
    // The child's whole exit code, from the one Linux handed over.
    int wholeCode(int exitStatus) const;

    // In the child: its whole code where the parent that named a file looks.
    static void leave(int exitCode);
    // This process's environment for a child: no file of this process's own
    // parent, which only this process may write, and the child's file, if any.
    static QByteArrayList environmentFor(const QString &childFile);

private:
    QByteArray path;
};
