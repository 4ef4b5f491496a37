Keelview sample payload: placeholder boot loader module "luks2.mod".
