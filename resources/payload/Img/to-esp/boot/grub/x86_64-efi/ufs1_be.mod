Keelview sample payload: placeholder boot loader module "ufs1_be.mod".
