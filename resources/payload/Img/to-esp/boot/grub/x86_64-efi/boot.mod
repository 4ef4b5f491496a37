Keelview sample payload: placeholder boot loader module "boot.mod".
