// Writes the installation record and the uninstall entry into the emulated
// host named by QUORVEL_HOST_ROOT, as an installation does, so that a real
// Windows registry client can read the registry files.
#include "app/setupcontext.h"
#include "install/codehelper.h"
#include "registry/settings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class Context : public SetupContext
{
public:
    void requestStateTexts() override {}
    void requestStateView() override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    Context context;
    CodeHelper codeHelper(&context);
    Settings settings(&context);
    context.codeHelper = &codeHelper;
    context.settings = &settings;
    context.culture = QStringLiteral("en-US");
    if (!codeHelper.CreateFolders())
        return 1;
    settings.SetInstallState(3);
    settings.WriteSettings();
    return 0;
}
