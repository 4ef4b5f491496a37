Keelview sample payload: placeholder boot loader module "cpio.mod".
