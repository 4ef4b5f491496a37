Keelview sample payload: placeholder boot loader module "hfsplus.mod".
