$ErrorActionPreference = 'Stop'

# The release puts the signed program's address and SHA-256 here.
$packageArgs = @{
  PackageName    = $env:ChocolateyPackageName
  FileType       = 'exe'
  Url            = 'https://example.invalid/keelview/2.3.1.0/QuorvelKeelviewSetup.exe'
  Checksum       = '0000000000000000000000000000000000000000000000000000000000000000'
  ChecksumType   = 'sha256'
  SoftwareName   = 'Quor Vel Keelview'
  SilentArgs     = "/quiet /log `"$($env:TEMP)\$($env:ChocolateyPackageName).$($env:ChocolateyPackageVersion).log`""
  # The setup answers 1641 as 3010; 1618 (another installation) is a failure to retry.
  ValidExitCodes = @(0, 3010)
}
Install-ChocolateyPackage @packageArgs
