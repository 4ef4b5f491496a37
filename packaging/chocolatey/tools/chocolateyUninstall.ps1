$ErrorActionPreference = 'Stop'

# The uninstall entry's own quiet command: the setup copy hands the removal to a copy of
# itself and ends with 0 once nothing of Keelview is left.
[array]$keys = Get-UninstallRegistryKey -SoftwareName 'Quor Vel Keelview'
if ($keys.Count -ne 1) {
  Write-Warning "$($keys.Count) entries match 'Quor Vel Keelview': nothing removed."
  return
}
$packageArgs = @{
  PackageName    = $env:ChocolateyPackageName
  FileType       = 'exe'
  File           = ($keys[0].UninstallString -replace '^"([^"]+)".*$', '$1')
  SilentArgs     = '/uninstall /quiet'
  SoftwareName   = 'Quor Vel Keelview'
  ValidExitCodes = @(0, 3010)
}
Uninstall-ChocolateyPackage @packageArgs
