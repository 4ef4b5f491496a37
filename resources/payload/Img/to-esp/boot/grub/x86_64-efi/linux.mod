Keelview sample payload: placeholder boot loader module "linux.mod".
