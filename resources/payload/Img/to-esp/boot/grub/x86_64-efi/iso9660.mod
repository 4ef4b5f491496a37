Keelview sample payload: placeholder boot loader module "iso9660.mod".
