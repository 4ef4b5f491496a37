Keelview sample payload: placeholder boot loader module "test.mod".
