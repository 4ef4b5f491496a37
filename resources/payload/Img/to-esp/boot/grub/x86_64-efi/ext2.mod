Keelview sample payload: placeholder boot loader module "ext2.mod".
