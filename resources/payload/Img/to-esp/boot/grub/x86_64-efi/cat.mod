Keelview sample payload: placeholder boot loader module "cat.mod".
