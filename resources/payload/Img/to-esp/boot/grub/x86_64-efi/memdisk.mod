Keelview sample payload: placeholder boot loader module "memdisk.mod".
