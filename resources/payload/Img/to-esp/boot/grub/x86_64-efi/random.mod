Keelview sample payload: placeholder boot loader module "random.mod".
