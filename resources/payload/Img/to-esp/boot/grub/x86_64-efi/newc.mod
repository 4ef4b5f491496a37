Keelview sample payload: placeholder boot loader module "newc.mod".
