Keelview sample payload: placeholder boot loader module "linux16.mod".
