Keelview sample payload: placeholder boot loader module "aout.mod".
