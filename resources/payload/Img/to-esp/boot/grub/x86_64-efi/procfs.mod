Keelview sample payload: placeholder boot loader module "procfs.mod".
