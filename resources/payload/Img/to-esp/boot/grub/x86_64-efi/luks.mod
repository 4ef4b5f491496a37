Keelview sample payload: placeholder boot loader module "luks.mod".
