Keelview sample payload: placeholder boot loader module "smbios.mod".
