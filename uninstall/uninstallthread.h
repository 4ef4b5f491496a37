#pragma once

#include "core/setupworker.h"

#include <QStringList>

// The uninstall worker: ends the application, removes an older version's
// service, deletes the install folder, the shortcuts and the records.
class UninstallThread : public SetupWorker
{
    Q_OBJECT

public:
    explicit UninstallThread(SetupContext *window);

    // The removal's and the upgrade's file work, apart for the bench.
    bool planRemoval(const QString &productFolder);
    bool carryOutRemoval();
    bool moveAside(const QString &productFolder);

protected:
    void run() override;

private:
    void refuseDamagedSetup();
    void stopService();
    void startService();
    void serviceCommand(const QString &verb);
    void removeService(const QString &productFolder, bool namedSafely);
    QString upgradeBlocker(const QString &productFolder, const QString &programFiles,
                           bool allEnded);
    QString setAsideBlocker(const QString &productFolder);
    void keepServiceInPlace(const QString &aside, const QString &productFolder);
    bool removeRecordAndLinks();
    bool removePlainly(const QString &productFolder);
    bool keepsService() const;
};
