Keelview sample payload: placeholder boot loader module "reiserfs.mod".
