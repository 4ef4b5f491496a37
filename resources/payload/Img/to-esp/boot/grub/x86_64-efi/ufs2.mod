Keelview sample payload: placeholder boot loader module "ufs2.mod".
