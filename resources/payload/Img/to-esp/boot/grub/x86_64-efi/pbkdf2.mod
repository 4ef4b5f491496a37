Keelview sample payload: placeholder boot loader module "pbkdf2.mod".
