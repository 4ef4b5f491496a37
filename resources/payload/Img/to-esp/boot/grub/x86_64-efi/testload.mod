Keelview sample payload: placeholder boot loader module "testload.mod".
