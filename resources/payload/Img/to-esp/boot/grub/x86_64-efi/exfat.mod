Keelview sample payload: placeholder boot loader module "exfat.mod".
