Keelview sample payload: placeholder boot loader module "macbless.mod".
