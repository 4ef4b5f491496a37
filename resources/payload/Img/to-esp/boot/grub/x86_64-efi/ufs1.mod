Keelview sample payload: placeholder boot loader module "ufs1.mod".
