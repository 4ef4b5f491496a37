Keelview sample payload: placeholder boot loader module "f2fs.mod".
