Keelview sample payload: placeholder boot loader module "file.mod".
