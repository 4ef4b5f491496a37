Keelview sample payload: placeholder boot loader module "ata.mod".
