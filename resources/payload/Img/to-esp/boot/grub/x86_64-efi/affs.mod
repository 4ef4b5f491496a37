Keelview sample payload: placeholder boot loader module "affs.mod".
