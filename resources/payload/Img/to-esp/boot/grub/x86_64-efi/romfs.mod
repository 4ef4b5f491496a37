Keelview sample payload: placeholder boot loader module "romfs.mod".
