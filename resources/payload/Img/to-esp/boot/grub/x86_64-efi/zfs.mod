Keelview sample payload: placeholder boot loader module "zfs.mod".
