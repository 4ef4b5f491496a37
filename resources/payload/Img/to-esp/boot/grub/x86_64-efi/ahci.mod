Keelview sample payload: placeholder boot loader module "ahci.mod".
