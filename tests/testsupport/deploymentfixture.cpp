/*
 * Points the worker context at the emulated install folder, with and without its trailing slash,
 * and creates it.
 */
#include "deploymentfixture.h"

#include <QDir>

DeploymentFixture::DeploymentFixture()
{
    window.installFolder = host.installFolder();
    window.installDir = window.installFolder.chopped(1);
    QDir().mkpath(window.installDir);
}
