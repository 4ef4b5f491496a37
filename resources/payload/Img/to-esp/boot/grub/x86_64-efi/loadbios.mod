Keelview sample payload: placeholder boot loader module "loadbios.mod".
