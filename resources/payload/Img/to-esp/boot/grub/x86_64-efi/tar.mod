Keelview sample payload: placeholder boot loader module "tar.mod".
