Keelview sample payload: placeholder boot loader module "disk.mod".
