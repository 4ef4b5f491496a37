Keelview sample payload: placeholder boot loader module "afs.mod".
