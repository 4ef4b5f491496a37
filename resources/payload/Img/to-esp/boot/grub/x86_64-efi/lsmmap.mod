Keelview sample payload: placeholder boot loader module "lsmmap.mod".
