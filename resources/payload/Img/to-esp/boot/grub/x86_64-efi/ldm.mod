Keelview sample payload: placeholder boot loader module "ldm.mod".
