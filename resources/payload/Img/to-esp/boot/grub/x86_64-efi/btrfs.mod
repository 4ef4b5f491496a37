Keelview sample payload: placeholder boot loader module "btrfs.mod".
