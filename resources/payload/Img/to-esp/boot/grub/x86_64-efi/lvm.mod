Keelview sample payload: placeholder boot loader module "lvm.mod".
