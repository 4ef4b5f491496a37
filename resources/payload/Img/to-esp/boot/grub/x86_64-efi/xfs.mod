Keelview sample payload: placeholder boot loader module "xfs.mod".
