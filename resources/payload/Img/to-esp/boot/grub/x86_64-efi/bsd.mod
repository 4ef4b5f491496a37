Keelview sample payload: placeholder boot loader module "bsd.mod".
